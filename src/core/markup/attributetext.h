// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Values written between double quotes of a tag the editor writes.
namespace AttributeText {

// A file name as a link writes it: the characters that would end the attribute value, start
// a query or an anchor, or read as an escape are percent-encoded; the rest (letters of any
// script included) stay as they are.
QString fileLink(const QString& fileName);

// An address as typed (a query or an anchor kept): only a quote, which would end the value,
// and control characters are percent-encoded.
QString typedLink(const QString& address);

// Text for a value such as ALT or NAME: a quote becomes "&quot;", everything else stays as
// typed (a character reference the author wrote still reads as one).
QString text(const QString& value);

} // namespace AttributeText
