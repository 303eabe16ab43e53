// The template reader on arbitrary text.
#include "core/errors/AppError.h"
#include "core/template/TemplateReader.h"
#include "core/template/clsFieldCol.h"
#include "core/template/clsItemCol.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    clsItemCol tabs;
    try {
        TemplateReader::readText(FuzzSupport::bytesOf(data, size), tabs);
    } catch (const AppError &) {
        // A refused template is an answer, not a finding.
    }
    // Walk what was read, as the page builder does.
    for (qint32 i = 1; i <= tabs.Count(); ++i) {
        const auto fields = tabs.Item(i)->Fields();
        for (qint32 j = 1; j <= fields->Count(); ++j)
            fields->Item(j)->Fields()->Count();
    }
    return 0;
}
