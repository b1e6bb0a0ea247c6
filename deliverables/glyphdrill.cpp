// Digits as symbols and as quantities.
#include "measures/glifi.h"

namespace deliverables {
void start_glyphdrill() { glifi::avvia(); }
} // namespace deliverables
