// Reading the text description of a form's stored components into the form stream's data model.
#pragma once

#include "ComponentStream.h"

#include <QString>

#include <stdexcept>

class EDescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The description, one item a line ('#' starts a comment):
//   object <ClassName> <Name>     opens a component (the first one is the form)
//   <Property> = <value>          a stored property of the open component
//   end                           closes the component
// Values: a number (decimal or 0x hex) is an integer, "text" a string, true or false a boolean,
// `wave <file>` the wave data of a WAV file beside the description, and any other word an
// enumeration value by name.
TStoredComponent ReadFormDescription(const QString& Text, const QString& BaseDirectory);
