// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "qml/pagebridge.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

class FakeRunJobs;

// Stands in for the main window's bridge in page tests: it records every call the pages make,
// answers with what the test set, and a test plays the window's part by emitting the bridge's
// signals (a signal is callable from QML). Its run queue is the real one
// with stand-in jobs that the test ends.
class RecordingBridge : public PageBridge
{
    Q_OBJECT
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

    RunQueue *queue() const override { return m_queue.get(); }

    // Empties the record and the queue.
    Q_INVOKABLE void reset();
    // The probe of `path` will find this much media, with or without a picture or sound.
    Q_INVOKABLE void probeAs(const QString &path, const QString &duration, bool video,
                             bool audio = true);
    // How many conversions and burns the queue has started, and whether number `index` runs.
    Q_INVOKABLE int jobCount() const;
    Q_INVOKABLE bool jobRunning(int index) const;
    // Ends the job number `index`: succeeded with `output`, or failed with `message`.
    Q_INVOKABLE void endJob(int index, bool succeeded, const QString &output,
                            const QString &message = {});

    void showMaximized() override { record("showMaximized"); }
    void showNormal() override { record("showNormal"); }
    void showMinimized() override { record("showMinimized"); }
    QStringList getAddModel() const override { return m_addModel; }
    QStringList getDeviceModel() const override { return m_deviceModel; }
    QStringList getFormatModel() const override { return m_formatModel; }
    QStringList getOutputModel(const QString &id) const override;
    void incrementCount(int formatId, int outputId) override;
    void showMenu(int menu, int x) override;
    QStringList openInputFile(const QString &title, const QString &filter) override;
    QString openOutputFolder() override;
    QString selectCd() override;
    QString selectBurnDisc(Burn::DiscKind kind, int seconds) override;
    void playDisc(const QString &drive) override { record("playDisc", {drive}); }
    QString selectDvd() override;
    void startRun(const QString &ffmpegArgs, const QString &outExt, const QString &outputFolder,
                  const QString &burnDrive, Burn::DiscKind kind,
                  const QString &outputCaption) override;
    void openFolder(const QString &path) override { record("openFolder", {path}); }
    void close() override { record("close"); }
    void warning(const QString &text) override;
    bool yesno(const QString &text) override;
    QString setting(const QString &key) const override { return m_settings.value(key).toString(); }
    void setSetting(const QString &key, const QString &value) override
    {
        m_settings.insert(key, value);
    }

signals:
    void callsChanged();
    // Emitted while yesno asks, before it answers: a test can let the run move on meanwhile,
    // as the window's events do while its modal question is open.
    void questionAsked(const QString &text);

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
