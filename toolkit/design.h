#pragma once
// Form designs are data: one JSON document per form (or per version of a form).
//   { "name": "classificaform", "caption": "...", "width": 7785, "height": 7095,
//     "backColor": "&H00C0C0C0&", "font": {"name": "Arial", "size": 12, "bold": true},
//     "controls": [ { "kind": "Label", "name": "RISULTATO", "left": 2970, "top": 810, ... ,
//                     "children": [ ... ] } ] }
// A control with "count": n and "index": i makes the array elements i .. i+n-1,
// each shifted by "stepLeft"/"stepTop" twips.
// A version of a design names its "base" design and lists only what differs:
//   { "base": ":/framework/iniziale.json", "caption": "...",
//     "change": { "Label7": {"name": "Label8", "caption": "( parte seconda)"},
//                 "Com(3)": {"caption": "ALTRO", "backColor": "&H000000FF&"} },
//     "add": [ { "kind": "Label", ... } ], "remove": [ "Label9" ] }
// Top-level keys replace the base's; "change" merges properties into the control
// of that name (every element of an array) or into one element "Name(i)", also
// inside frames; "add" appends controls; "remove" drops the named controls (every
// element of an array), also inside frames. A change to a control the base lacks
// is a programming error.
#include <QJsonObject>
#include <QString>

namespace tk {
// Reads a design from a resource or file path; a missing or broken design is a
// programming error and stops the program with a message.
QJsonObject readDesign(const QString &path);
} // namespace tk
