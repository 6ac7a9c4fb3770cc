#include "burn/disckind.h"

namespace Burn {

std::optional<DiscKind> discKindNamed(const QString &name)
{
    if (name == QLatin1String("dvd"))
        return DiscKind::VideoDvd;
    if (name == QLatin1String("cd"))
        return DiscKind::AudioCd;
    return std::nullopt;
}

} // namespace Burn
