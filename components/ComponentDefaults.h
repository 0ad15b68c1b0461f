// The stored defaults of the components: values that a stored form leaves out.
#pragma once

#include "ComponentStream.h"

#include <QMetaObject>

// True when Value is the one that Class (or a class it derives from) leaves out of a stored form.
// A property without a stored default is always stored.
bool IsStoredDefault(const QMetaObject& Class, const QByteArray& Property, const TStoredValue& Value);
