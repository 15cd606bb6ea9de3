#include "TechniqueScale.h"

#include <QSettings>

namespace {

const QString SettingKey = QStringLiteral("Game/ExtendedTechniques");

} // namespace

logic::Scale TechniqueScale::chosen()
{
    return QSettings().value(SettingKey, false).toBool() ? logic::Scale::Extended
                                                         : logic::Scale::Classic;
}

void TechniqueScale::choose(logic::Scale scale)
{
    QSettings().setValue(SettingKey, scale == logic::Scale::Extended);
}
