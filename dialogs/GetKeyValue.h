#pragma once

#include "platform/RegistryApi.h"

#include <QString>

// Reads one value of a registry key for the About box. True when the value
// was read: a string gives its text (one terminating zero dropped), a double
// word its number in decimal, any other type leaves KeyVal as it was. A
// missing key or value, a key that cannot be opened for reading or data of
// more than 1,024 bytes give false and an empty KeyVal. Texts travel in the
// local 8-bit code page.
bool GetKeyValue(RegistryApi &registry, RegistryApi::Handle KeyRoot, const QString &KeyName,
                 const QString &SubKeyRef, QString &KeyVal);
