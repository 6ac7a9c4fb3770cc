#pragma once

#include "run/runqueue.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

class FakeRunJobs;

// Stands in for the main window's bridge in page tests: it records every call the pages make,
// answers with what the test set, and owns the same signals so that a test can play the
// window's part by emitting them (a signal is callable from QML). Its run queue is the real one
// with stand-in jobs that the test ends. tst_bridgecontract holds what the scripts use of it
// against the window.
class RecordingBridge : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString pathSeparator READ pathSeparator CONSTANT)
    Q_PROPERTY(RunQueue *queue READ queue CONSTANT)
    Q_PROPERTY(QStringList calls MEMBER m_calls NOTIFY callsChanged)
    Q_PROPERTY(QStringList warnings MEMBER m_warnings NOTIFY callsChanged)
    Q_PROPERTY(bool yesnoAnswer MEMBER m_yesnoAnswer)
    Q_PROPERTY(QStringList chosenFiles MEMBER m_chosenFiles)
    Q_PROPERTY(QString chosenFolder MEMBER m_chosenFolder)
    Q_PROPERTY(QString burnDrive MEMBER m_burnDrive)
    Q_PROPERTY(QStringList addModel MEMBER m_addModel)
    Q_PROPERTY(QStringList deviceModel MEMBER m_deviceModel)
    Q_PROPERTY(QStringList formatModel MEMBER m_formatModel)
    Q_PROPERTY(QVariantMap outputModels MEMBER m_outputModels)
    Q_PROPERTY(QVariantMap settings MEMBER m_settings)

public:
    RecordingBridge();
    ~RecordingBridge() override;

    QString pathSeparator() const { return QStringLiteral("/"); }
    RunQueue *queue() const { return m_queue.get(); }

    // Empties the record and the queue.
    Q_INVOKABLE void reset();
    // The probe of `path` will find this much media, with or without a picture.
    Q_INVOKABLE void probeAs(const QString &path, const QString &duration, bool video);
    // How many conversions and burns the queue has started, and whether number `index` runs.
    Q_INVOKABLE int jobCount() const;
    Q_INVOKABLE bool jobRunning(int index) const;
    // Ends the job number `index`: succeeded with `output`, or failed with `message`.
    Q_INVOKABLE void endJob(int index, bool succeeded, const QString &output,
                            const QString &message = {});

    Q_INVOKABLE void showMaximized() { record("showMaximized"); }
    Q_INVOKABLE void showNormal() { record("showNormal"); }
    Q_INVOKABLE void showMinimized() { record("showMinimized"); }
    Q_INVOKABLE QStringList getAddModel() const { return m_addModel; }
    Q_INVOKABLE QStringList getDeviceModel() const { return m_deviceModel; }
    Q_INVOKABLE QStringList getFormatModel() const { return m_formatModel; }
    Q_INVOKABLE QStringList getOutputModel(const QString &id) const;
    Q_INVOKABLE void incrementCount(int formatId, int outputId);
    Q_INVOKABLE void showMenu(int menu, int x);
    Q_INVOKABLE QStringList openInputFile(const QString &title, const QString &filter);
    Q_INVOKABLE QString openOutputFolder();
    Q_INVOKABLE QString selectCd();
    Q_INVOKABLE QString selectBurnDisc(const QString &type, int seconds);
    Q_INVOKABLE bool isCurrentDiscBlank(const QString &drive);
    Q_INVOKABLE void playDisc(const QString &drive) { record("playDisc", {drive}); }
    Q_INVOKABLE QString selectDvd();
    Q_INVOKABLE void startRun(const QString &ffmpegArgs, const QString &outExt,
                              const QString &outputFolder, const QString &discType,
                              const QString &burnDrive, const QString &outputCaption);
    Q_INVOKABLE void openFolder(const QString &path) { record("openFolder", {path}); }
    Q_INVOKABLE void close() { record("close"); }
    Q_INVOKABLE void warning(const QString &text);
    Q_INVOKABLE bool yesno(const QString &text);
    Q_INVOKABLE QString setting(const QString &key) const
    {
        return m_settings.value(key).toString();
    }
    Q_INVOKABLE void setSetting(const QString &key, const QString &value)
    {
        m_settings.insert(key, value);
    }

signals:
    void callsChanged();
    // Emitted while yesno asks, before it answers: a test can let the run move on meanwhile,
    // as the window's events do while its modal question is open.
    void questionAsked(const QString &text);
    void fileDropped(const QStringList &file);
    void addAudioFile();
    void addVideoFile();

private:
    void record(const QString &name, const QStringList &arguments = {});

    QStringList m_calls;
    QStringList m_warnings;
    bool m_yesnoAnswer = true;
    QStringList m_chosenFiles;
    QString m_chosenFolder;
    QString m_burnDrive;
    QStringList m_addModel;
    QStringList m_deviceModel;
    QStringList m_formatModel;
    QVariantMap m_outputModels;
    QVariantMap m_settings;
    FakeRunJobs *m_jobs = nullptr;
    std::unique_ptr<RunQueue> m_queue;
};
