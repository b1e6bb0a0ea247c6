// Shared by the deliverables' entry files; keeps the library non-empty before any exists.
namespace deliverables {
int entriesLinked = 0;
}
