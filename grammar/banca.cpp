/*
 * Looks up one stored value by row, word and column name, answering 0 when one of them misses.
 */
#include "banca.h"

namespace grammar {

int Banca::valore(int n, int k, const QString &riga) const
{
    const int j = colonne.indexOf(riga);
    if (j < 0 || n < 0 || n >= int(frasi.size()) || k < 1 || k > int(frasi[n].celle.size())) return 0;
    const std::vector<int> &v = frasi[n].celle[k - 1].valori;
    return j < int(v.size()) ? v[j] : 0;
}

} // namespace grammar
