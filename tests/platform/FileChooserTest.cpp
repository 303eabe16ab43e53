#include "platform/QtFileChooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The user's configuration folder, made the test's own before Qt reads it.
QTemporaryDir &configFolder()
{
    static QTemporaryDir dir;
    return dir;
}

// Answers the dialog that is open once the event loop runs: Esc, or a
// name typed and Enter, as a person does.
void answerDialog(const QString &typed)
{
    QTimer::singleShot(0, [typed] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (typed.isEmpty()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name)
            return dialog->reject();
        name->selectAll();
        QTest::keyClicks(name, typed);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

} // namespace

// The save dialog writes nothing of its own: no QtProject.conf with its
// history, sizes and last folder, whether it is cancelled or answered.
class FileChooserTest : public QObject
{
    Q_OBJECT

private slots:
    void dialogWritesNoSettings_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("cancelled") << QString();
        QTest::newRow("a name typed") << QStringLiteral("map.png");
    }
    void dialogWritesNoSettings()
    {
        QFETCH(QString, typed);
        QTemporaryDir target;
        QtFileChooser chooser;
        QString filter = QStringLiteral("PNG pictures (*.png)");
        answerDialog(typed);
        const QString chosen =
                chooser.saveFileName(nullptr, QStringLiteral("Export Picture"),
                                     target.filePath(QStringLiteral("suggested.png")), {filter}, filter);
        QCOMPARE(chosen.isEmpty(), typed.isEmpty());
        QCOMPARE(QDir(configFolder().path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(QDir(target.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }
};

int main(int argc, char **argv)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder().path()));
    QApplication app(argc, argv);
    FileChooserTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FileChooserTest.moc"
