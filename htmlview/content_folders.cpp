// SPDX-License-Identifier: GPL-3.0-or-later
#include "content_folders.h"

#include "native_path.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace oathmark {
namespace {

QByteArray RealPath(const QByteArray &path)
{
    if (char *real = ::realpath(path.constData(), nullptr)) {
        QByteArray result(real);
        std::free(real);
        return result;
    }
    if (errno != ENOENT)
        return {};
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = path.mid(slash + 1);
    if (slash < 0 || name.isEmpty() || name == "." || name == "..")
        return {};
    const QByteArray folder = RealPath(path.left(std::max<qsizetype>(slash, 1)));
    if (folder.isEmpty())
        return {};
    return folder == "/" ? "/" + name : folder + '/' + name;
}

bool IsInside(const QByteArray &path, const QByteArray &folder)
{
    return !folder.isEmpty() && path.size() > folder.size() + 1 && path.startsWith(folder)
           && (folder == "/" || path.at(folder.size()) == '/');
}

} // namespace

QByteArray RealPathInContentFolders(const QByteArray &nativePath, bool orReport)
{
    const QByteArray real = RealPath(nativePath);
    if (real.isEmpty())
        return {};
    const QByteArray working = WorkingFolder().native;
    for (const char *folder : {"/study", "/answers"})
        if (IsInside(real, RealPath(working + folder)))
            return real;
    if (orReport) {
        const QByteArray folder = RealPath(working);
        if (!folder.isEmpty() && real == (folder == "/" ? QByteArray("/result.html") : folder + "/result.html"))
            return real;
    }
    return {};
}

} // namespace oathmark
