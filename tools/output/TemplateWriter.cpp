#include "tools/output/TemplateWriter.h"

#include "tools/columns/ColumnCatalog.h"
#include "tools/files/ImportError.h"

#include <QSaveFile>

QByteArray TemplateWriter::render(const ColumnCatalog &catalog)
{
    QString text;
    const auto line = [&text](const QString &content) { text += content + QStringLiteral("\r\n"); };
    for (const QString &tab : catalog.tabs()) {
        line(u'!' + tab);
        line({});
        QString openGroup;
        for (const ColumnSpec &column : catalog.columns()) {
            if (column.tab != tab)
                continue;
            if (column.group != openGroup) {
                if (!openGroup.isEmpty())
                    line({});
                if (!column.group.isEmpty())
                    line(u'~' + column.group);
                openGroup = column.group;
            }
            line(QStringLiteral("%1|%2|%3|").arg(column.name).arg(column.precision).arg(column.trailer));
        }
        if (!openGroup.isEmpty())
            line({});
    }
    line(u'!' + catalog.pictureTab());
    // The reader reads the system's code page; the names and units are plain ASCII.
    return text.toLatin1();
}

void TemplateWriter::write(const ColumnCatalog &catalog, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(render(catalog)) < 0 || !file.commit())
        throw ImportError(QStringLiteral("%1: cannot be written (%2)").arg(path, file.errorString()));
}
