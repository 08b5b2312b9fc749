#pragma once

#include <QFile>
#include <QOperatingSystemVersion>

namespace qx::test {

// A file that only its owner may read and write: mode 0600 where the system has file modes.
// Windows keeps a user's files private through the folder's access list, which QFile does not
// report (its permissions there follow the read-only attribute alone): there the owner's rights
// are all that can be checked.
inline bool ownerOnly(const QString& path) {
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    const bool modes =
        QOperatingSystemVersion::currentType() != QOperatingSystemVersion::Windows;
    return permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
           (!modes || !(permissions & others));
}

}  // namespace qx::test
