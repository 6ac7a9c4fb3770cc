// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "qml/pagebridge.h"

// A forward declaration is enough: the header holds only a reference to the window.
class MainWindow;

// The page's bridge to the real window: each member is the window's own.
class WindowBridge : public PageBridge
{
    Q_OBJECT

public:
    // explicit keeps a MainWindow from silently converting into a bridge. The window passed in
    // becomes the bridge's parent.
    explicit WindowBridge(MainWindow &window);

    // Each of these overrides PageBridge's virtual member of the same signature, so code holding a
    // PageBridge reaches the real window.
    RunQueue *queue() const override;
    void showMaximized() override;
    void showNormal() override;
    void showMinimized() override;
    void close() override;
    void showMenu(int menu, int x) override;
    QStringList getAddModel() const override;
    QStringList getDeviceModel() const override;
    QStringList getFormatModel() const override;
    QStringList getOutputModel(const QString &id) const override;
    void incrementCount(int formatId, int outputId) override;
    QStringList openInputFile(const QString &title, const QString &filter) override;
    QString openOutputFolder() override;
    QString selectCd() override;
    QString selectDvd() override;
    QString selectBurnDisc(Burn::DiscKind kind, int seconds) override;
    void warning(const QString &text) override;
    bool yesno(const QString &text) override;
    void startRun(const QString &ffmpegArgs, const QString &outExt, const QString &outputFolder,
                  const QString &burnDrive, Burn::DiscKind kind,
                  const QString &outputCaption) override;
    void openFolder(const QString &path) override;
    void playDisc(const QString &drive) override;
    QString setting(const QString &key) const override;
    void setSetting(const QString &key, const QString &value) override;

private:
    // A reference is bound once in the constructor and can neither be null nor be pointed at
    // another window.
    MainWindow &m_window;
};
