#pragma once
// Readings of the sentence drill form that its tests share.
#include "framework/ridimschermo.h"
#include "testkit/driver.h"
#include "toolkit/controls.h"

#include <QStringList>

namespace formbkit {

// The controls registered for screen scaling, in order, as "Name" or "Name(index)".
inline QStringList registrati()
{
    return testkit::gui([] {
        QStringList out;
        const auto &r = ridimschermo::stato();
        for (int i = 1; i <= r.numerocontrolli; ++i) {
            const tk::Control *c = r.controlli[i];
            out << (c->index() >= 0 ? QStringLiteral("%1(%2)").arg(c->name()).arg(c->index()) : c->name());
        }
        return out;
    });
}

} // namespace formbkit
