#pragma once

#include <QString>

class AppError;

// The three kinds of row on a country's page.
enum class PageRowKind {
    Field,    // a plain field: its name and its formatted value
    Group,    // a group heading: no value
    SubField, // a field of a group: indented name and formatted value
};

// What building a page does to the screen, one step at a time and in the
// order the steps happen. The main window shows them; tests record them.
class PageSink
{
public:
    virtual ~PageSink() = default;

    virtual void clearRows() = 0;
    // Empties the picture, shows the list, hides the picture area.
    virtual void showList() = 0;
    // Shows the picture at `path`, or the empty picture for the empty text;
    // hides the list and shows the picture area. Throws AppError when the
    // file is no picture it can load.
    virtual void showPicture(const QString &path) = 0;
    virtual void addRow(const QString &text, PageRowKind kind) = 0;
    // The value column of the row added last.
    virtual void setRowValue(const QString &value) = 0;
    // What the value of the row added last is made from, given before it is
    // formatted: the column's type code, its plain text and the unit text.
    // Exports keep the number beside the text; a list that offers its rows
    // for ranking keeps the type, so that it knows which rows rank without
    // asking the database again.
    virtual void setRowSource(int /*type*/, const QString & /*text*/, const QString & /*unit*/) {}
    // Whether the sink keeps each row's figure as a number (setRowFigure):
    // reading them costs a query the screen has no use for.
    virtual bool wantsFigures() const { return false; }
    // The figure of the row added last as the import stores it, and the
    // unit it is in, given before setRowSource; not given for a row without
    // one (or a database that stores none apart).
    virtual void setRowFigure(double /*figure*/, const QString & /*unit*/) {}
    virtual void setProgress(int value) = 0;
    // The error box of the trapping procedure; returns when it is closed.
    // Everything given before must be on screen while the box is up.
    virtual void reportError(const AppError &error, const QString &procedure) = 0;
};
