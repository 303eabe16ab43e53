#pragma once

#include <QByteArray>
#include <QString>

class ColumnCatalog;

// Writes the display template for a column catalog: a tab line, an empty
// line, the tab's rows; groups as "~" lines closed by an empty line; the
// picture tab last. Lines end in CR LF.
class TemplateWriter
{
public:
    static QByteArray render(const ColumnCatalog &catalog);
    // Replaces the file in one step; throws ImportError.
    static void write(const ColumnCatalog &catalog, const QString &path);
};
