#pragma once

#include <QString>

// The text as HTML: markup characters escaped, every line break as <br>.
QString htmlEscaped(const QString &text);
