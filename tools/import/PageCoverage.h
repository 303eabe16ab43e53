#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// How much of what the Factbook says the pages of an import show.
struct CoverageResult
{
    int entities = 0;
    int fields = 0;         // distinct "section/field" of the edition
    int pairs = 0;          // entity-field pairs with anything to show
    int pairsShown = 0;     // of them, some text or figure of the field is on the entity's pages
    int pairsWhole = 0;     // of them, every part's text or figure is on the pages
    QStringList neverShown; // "section/field" no entity's pages show, in the edition's order
    double shownShare() const { return pairs > 0 ? 100.0 * pairsShown / pairs : 100.0; }
    double wholeShare() const { return pairs > 0 ? 100.0 * pairsWhole / pairs : 100.0; }
};

// Measures an import against the Factbook it came from: for every entity and
// every field of the Factbook (section and field, such as Government/Legal
// system), whether the field's text or figure appears on that entity's
// pages, every tab of the template read as the viewer reads it. A part
// counts as shown when its text, without its markup, estimate note or the
// part's own name before it, is a row's value or lies inside one (texts of
// a dozen characters or more), or when its leading figure is a row's figure
// within half a per cent; a field counts when one of its parts does, and as
// whole when all of them do. The count needs no knowledge of the importer's
// catalog, so it measures any import the same way.
class PageCoverage
{
public:
    // `factbookFolder`: the tree that was imported; `outputFolder`: the
    // folder holding its kartavia.mdb and template.txt. Throws ImportError.
    static CoverageResult measure(const QString &factbookFolder, const QString &outputFolder);
    // The result as lines for the summary, the fields never shown listed.
    static QString text(const CoverageResult &result);
};
