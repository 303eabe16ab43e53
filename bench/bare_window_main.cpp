#include "FirstPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTreeWidget>

// The baseline of start-up: a bare Qt Widgets window of the viewer's size
// with a tree of 260 nodes, ending as soon as it is painted.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *tree = new QTreeWidget(&window);
    tree->setHeaderHidden(true);
    QList<QTreeWidgetItem *> nodes;
    for (int i = 1; i <= 260; ++i)
        nodes.append(new QTreeWidgetItem(QStringList{QStringLiteral("Country %1").arg(i)}));
    tree->addTopLevelItems(nodes);
    tree->setCurrentItem(nodes.first());
    window.setCentralWidget(tree);
    const QRect screen = window.screen()->geometry();
    window.resize(int(screen.width() * 0.8), int(screen.height() * 0.6));
    if (!showAndPaint(window))
        return 1;
    printPeakMemory();
    return 0;
}
