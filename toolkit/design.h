#pragma once
// Form designs are data: one JSON document per form (or per version of a form).
//   { "name": "classificaform", "caption": "...", "width": 7785, "height": 7095,
//     "backColor": "&H00C0C0C0&", "font": {"name": "Arial", "size": 12, "bold": true},
//     "controls": [ { "kind": "Label", "name": "RISULTATO", "left": 2970, "top": 810, ... ,
//                     "children": [ ... ] } ] }
// A control with "count": n and "index": i makes the array elements i .. i+n-1,
// each shifted by "stepLeft"/"stepTop" twips.
#include <QJsonObject>
#include <QString>

namespace tk {
// Reads a design from a resource or file path; a missing or broken design is a
// programming error and stops the program with a message.
QJsonObject readDesign(const QString &path);
} // namespace tk
