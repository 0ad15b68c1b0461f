// The stored defaults of components: values that a stored form leaves out.
#pragma once

#include "ComponentStream.h"

#include <QMetaObject>
#include <QMetaProperty>

// A class names the value at which a stored form leaves a property out with a class info entry
// "<Property>.StoredDefault": an enumeration value's name, a number, a colour ("#c0c0c0"), a text
// or true/false. A property without one is always stored.
bool IsStoredDefault(const QMetaObject& metaClass, const QMetaProperty& property, const TStoredValue& value);
