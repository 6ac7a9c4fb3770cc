#include "platform/logfile.h"

#include <QFile>
#include <QTextStream>

namespace Platform {

void appendLogLine(const QString &path, const QString &line)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream(&file) << line << '\n';
}

} // namespace Platform
