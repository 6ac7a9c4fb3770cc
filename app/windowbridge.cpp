// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowbridge.h"

#include "app/mainwindow.h"

// The window is the bridge's QObject parent, so the bridge is destroyed with it and m_window stays
// valid for the bridge's whole life.
WindowBridge::WindowBridge(MainWindow &window)
    : PageBridge(&window)
    , m_window(window)
{
    // These are signal-to-signal connections: each time the window emits addAudioFile or
    // addVideoFile, the bridge emits PageBridge's signal of the same name with the same arguments,
    // so the page hears of them.
    connect(&window, &MainWindow::addAudioFile, this, &PageBridge::addAudioFile);
    connect(&window, &MainWindow::addVideoFile, this, &PageBridge::addVideoFile);
}

RunQueue *WindowBridge::queue() const
{
    // Hands back the window's own queue pointer, not a queue of the bridge's.
    return m_window.queue();
}

void WindowBridge::showMaximized()
{
    // This member and every override below forward to the window's member of the same name, with
    // their arguments unchanged and its result returned as it is. The bridge keeps no state of its
    // own beyond the reference.
    m_window.showMaximized();
}

void WindowBridge::showNormal()
{
    m_window.showNormal();
}

void WindowBridge::showMinimized()
{
    m_window.showMinimized();
}

void WindowBridge::close()
{
    m_window.close();
}

void WindowBridge::showMenu(int menu, int x)
{
    m_window.showMenu(menu, x);
}

QStringList WindowBridge::getAddModel() const
{
    return m_window.getAddModel();
}

QStringList WindowBridge::getDeviceModel() const
{
    return m_window.getDeviceModel();
}

QStringList WindowBridge::getFormatModel() const
{
    return m_window.getFormatModel();
}

QStringList WindowBridge::getOutputModel(const QString &id) const
{
    return m_window.getOutputModel(id);
}

void WindowBridge::incrementCount(int formatId, int outputId)
{
    m_window.incrementCount(formatId, outputId);
}

QStringList WindowBridge::openInputFile(const QString &title, const QString &filter)
{
    return m_window.openInputFile(title, filter);
}

QString WindowBridge::openOutputFolder()
{
    return m_window.openOutputFolder();
}

QString WindowBridge::selectCd()
{
    return m_window.selectCd();
}

QString WindowBridge::selectDvd()
{
    return m_window.selectDvd();
}

QString WindowBridge::selectBurnDisc(Burn::DiscKind kind, int seconds)
{
    return m_window.selectBurnDisc(kind, seconds);
}

void WindowBridge::warning(const QString &text)
{
    m_window.warning(text);
}

bool WindowBridge::yesno(const QString &text)
{
    return m_window.yesno(text);
}

void WindowBridge::startRun(const QString &ffmpegArgs, const QString &outExt,
                            const QString &outputFolder, const QString &burnDrive,
                            Burn::DiscKind kind, const QString &outputCaption)
{
    // All six run arguments go on in the order PageBridge declares them.
    m_window.startRun(ffmpegArgs, outExt, outputFolder, burnDrive, kind, outputCaption);
}

void WindowBridge::openFolder(const QString &path)
{
    m_window.openFolder(path);
}

void WindowBridge::playDisc(const QString &drive)
{
    m_window.playDisc(drive);
}

QString WindowBridge::setting(const QString &key) const
{
    // Settings are read from, and written through to, the window, so the page and the window share
    // one store.
    return m_window.setting(key);
}

void WindowBridge::setSetting(const QString &key, const QString &value)
{
    m_window.setSetting(key, value);
}
