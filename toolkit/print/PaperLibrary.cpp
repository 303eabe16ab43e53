#include "toolkit/print/PaperLibrary.h"

#include "core/errors/AppError.h"
#include "toolkit/print/PaperDevices.h"

#include <QCoreApplication>
#include <QLibrary>

namespace PaperLibrary {

namespace {

const PaperDevices *&chosen()
{
    static const PaperDevices *devices = nullptr;
    return devices;
}

} // namespace

const PaperDevices &devices()
{
    if (const PaperDevices *devices = chosen())
        return *devices;
    // In the program's own folder, as installed and as built; never a folder
    // named by the environment.
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/modules/kartavia-paper"));
    using Entry = const PaperDevices *(*)();
    auto entry = reinterpret_cast<Entry>(module.resolve(KARTAVIA_PAPER_ENTRY));
    const PaperDevices *devices = entry ? entry() : nullptr;
    if (!devices)
        throw AppError(ErrorNumber::LoadingLibrary,
                       QCoreApplication::translate("PaperLibrary",
                                                   "The printing module could not be loaded (%1). Reinstall "
                                                   "the program to print or to save SVG pictures.")
                               .arg(module.errorString()));
    // Kept loaded: the table and the objects it makes live in it.
    chosen() = devices;
    return *devices;
}

void useLinked(const PaperDevices &linked)
{
    chosen() = &linked;
}

} // namespace PaperLibrary
