/*
 * Reads, replaces, renames and deletes whole files through Qt.
 */
#include "runtime/services/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace runtime {

std::optional<std::string> readFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    auto bytes = file.readAll().toStdString();
    // A read that fails midway still returns the bytes so far; without this check a partial file
    // would pass for a whole one.
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

bool writePrivateFile(const std::string& path, std::string_view bytes)
{
    QSaveFile file(QString::fromStdString(path));
    const auto size = static_cast<qint64>(bytes.size());
    // The chain stops at the first failure, and without commit QSaveFile leaves the old file as it
    // was. Permissions are narrowed before the first byte is written.
    return QFileInfo(file.fileName()).dir().mkpath(".") && file.open(QIODevice::WriteOnly) &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && file.write(bytes.data(), size) == size &&
           file.commit();
}

void setAside(const std::string& path)
{
    const auto name = QString::fromStdString(path);
    QString aside = name + ".corrupt";
    // With .corrupt and .corrupt2 taken, the name becomes .corrupt3.
    for (int number = 2; QFile::exists(aside); ++number)
        aside = name + ".corrupt" + QString::number(number);
    QFile::rename(name, aside);
}

bool removeFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return !file.exists() || file.remove();
}

} // namespace runtime
