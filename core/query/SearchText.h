#pragma once

#include <QString>

// A name as a search compares it: decomposed, without its accents and other
// combining marks, in case-folded letters. "Côte d'Ivoire" and "COTE D'IVOIRE"
// both become "cote d ivoire": marks between words count as blanks.
QString searchText(const QString &name);
