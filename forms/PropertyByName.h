#pragma once

#include <QObject>
#include <QString>

// Sets a property of a control from the text a parameter set holds, by the property name
// the set writes:
//  - the name is compared without regard to case with the writable Q_PROPERTYs,
//    searched from the most derived class up, so a control's own twips "Width" is
//    found before QWidget's pixel width;
//  - the parameter sets' names on plain Qt widgets (Caption, ToolTipText, Tag, Left, Top,
//    Width, Height in twips, Text) come from one table;
//  - else a dynamic property already on the object, name compared without regard to case.
// The text is converted to the property's type: booleans from "True"/"False" in any
// case or a number (non-zero true); numbers written with "." or with the user's
// decimal separator, integers rounded half to even; "&H" hexadecimal for integers and
// colours. Yields false, changing nothing, when the object has no such property or
// the text does not convert or is refused.
bool setPropertyByName(QObject& object, const QString& name, const QString& text);
