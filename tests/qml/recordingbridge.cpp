#include "recordingbridge.h"

void RecordingBridge::reset()
{
    m_calls.clear();
    m_warnings.clear();
    m_yesnoAnswer = true;
    m_chosenFiles.clear();
    m_chosenFolder.clear();
    m_burnDrive.clear();
    m_settings.clear();
    emit callsChanged();
}

void RecordingBridge::record(const QString &name, const QStringList &arguments)
{
    m_calls << name + QLatin1Char('(') + arguments.join(QLatin1Char('|')) + QLatin1Char(')');
    emit callsChanged();
}

QStringList RecordingBridge::getOutputModel(const QString &id) const
{
    return m_outputModels.value(id).toStringList();
}

void RecordingBridge::incrementCount(int formatId, int outputId)
{
    record("incrementCount", {QString::number(formatId), QString::number(outputId)});
}

void RecordingBridge::showMenu(int menu, int x)
{
    record("showMenu", {QString::number(menu), QString::number(x)});
}

QStringList RecordingBridge::openInputFile(const QString &title, const QString &filter)
{
    record("openInputFile", {title, filter});
    return m_chosenFiles;
}

QString RecordingBridge::openOutputFolder()
{
    record("openOutputFolder");
    return m_chosenFolder;
}

void RecordingBridge::startNewConversion(const QString &inFile, const QString &ffmpegArgs,
                                         const QString &aspect, const QString &outFile,
                                         const QString &outExt)
{
    record("startNewConversion", {inFile, ffmpegArgs, aspect, outFile, outExt});
}

void RecordingBridge::warning(const QString &text)
{
    m_warnings << text;
    record("warning", {text});
}

bool RecordingBridge::yesno(const QString &text)
{
    record("yesno", {text});
    emit questionAsked(text);
    return m_yesnoAnswer;
}

bool RecordingBridge::isCurrentDiscBlank(const QString &drive)
{
    record("isCurrentDiscBlank", {drive});
    return true;
}

QString RecordingBridge::selectBurnDisc(const QString &type, int seconds)
{
    record("selectBurnDisc", {type, QString::number(seconds)});
    return m_burnDrive;
}

void RecordingBridge::startBurnDisc(const QString &type, const QString &drive,
                                    const QString &folder, const QString &output)
{
    record("startBurnDisc", {type, drive, folder, output});
}

QString RecordingBridge::selectCd()
{
    record("selectCd");
    return {};
}

QString RecordingBridge::selectDvd()
{
    record("selectDvd");
    return {};
}

bool RecordingBridge::removeFile(const QString &path)
{
    record("removeFile", {path});
    return true;
}
