#include "wave.h"

#include <QFile>
#include <QtEndian>

namespace tk {

double waveLength(const QString &nativePath)
{
    QFile f(nativePath);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray head = f.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return -1;
    quint32 byteRate = 0;
    quint64 dataSize = 0;
    bool haveData = false;
    while (!f.atEnd()) {
        const QByteArray ch = f.read(8);
        if (ch.size() < 8) break;
        const quint32 size = qFromLittleEndian<quint32>(ch.constData() + 4);
        if (ch.startsWith("fmt ")) {
            const QByteArray fmt = f.read(qMin<quint32>(size, 64));
            if (fmt.size() < 16) return -1;
            byteRate = qFromLittleEndian<quint32>(fmt.constData() + 8);
            if (size > quint32(fmt.size())) f.skip(size - fmt.size());
        } else if (ch.startsWith("data")) {
            dataSize = qMin<quint64>(size, quint64(f.size() - f.pos()));
            haveData = true;
            break;
        } else {
            if (!f.skip(size)) break;
        }
        // Chunks of odd size carry one byte of padding.
        if (size & 1) f.skip(1);
    }
    if (!haveData || byteRate == 0) return -1;
    return double(dataSize) / byteRate;
}

} // namespace tk
