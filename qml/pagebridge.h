// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/runqueue.h"

#include <QObject>
#include <QtQml/qqml.h>

// Everything the page scripts ask of the window, as one typed object that the page's module
// declares: the script compiler and checker know every member, and a script that calls one the
// window lacks fails the build instead of a user's click. The scripts reach it as the singleton
// Bridge; the window implements it, and the page tests a recording stand-in.
class PageBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Bridge)
    QML_SINGLETON
    // Scripts build paths with this instead of writing a separator of their own.
    Q_PROPERTY(QString pathSeparator READ pathSeparator CONSTANT)
    // The media list and the run through it; the page binds its list to it.
    Q_PROPERTY(RunQueue *queue READ queue CONSTANT)

public:
    using QObject::QObject;

    // The one bridge of this process, which every engine's scripts get; set before a page loads.
    static void setInstance(PageBridge *bridge);
    static PageBridge *create(QQmlEngine *, QJSEngine *);

    QString pathSeparator() const;
    virtual RunQueue *queue() const = 0;

    // The window's chrome: the page draws its own title strip.
    Q_INVOKABLE virtual void showMaximized() = 0;
    Q_INVOKABLE virtual void showNormal() = 0;
    Q_INVOKABLE virtual void showMinimized() = 0;
    Q_INVOKABLE virtual void close() = 0;
    Q_INVOKABLE virtual void showMenu(int menu, int x) = 0;

    // The preset catalogue, as flat lists of fixed-width rows.
    Q_INVOKABLE virtual QStringList getAddModel() const = 0;
    Q_INVOKABLE virtual QStringList getDeviceModel() const = 0;
    Q_INVOKABLE virtual QStringList getFormatModel() const = 0;
    Q_INVOKABLE virtual QStringList getOutputModel(const QString &id) const = 0;
    Q_INVOKABLE virtual void incrementCount(int formatId, int outputId) = 0;

    // Questions and choosers; each returns once the user has answered.
    Q_INVOKABLE virtual QStringList openInputFile(const QString &title, const QString &filter) = 0;
    Q_INVOKABLE virtual QString openOutputFolder() = 0;
    Q_INVOKABLE virtual QString selectCd() = 0;
    Q_INVOKABLE virtual QString selectDvd() = 0;
    // A drive address or image address for a burn of that many seconds; "" when the user gave
    // up.
    Q_INVOKABLE virtual QString selectBurnDisc(Burn::DiscKind kind, int seconds) = 0;
    Q_INVOKABLE virtual void warning(const QString &text) = 0;
    Q_INVOKABLE virtual bool yesno(const QString &text) = 0;

    // Runs the list to the chosen output. An empty folder puts outputs next to their inputs;
    // a burn drive ends the run with a burn of that kind to it.
    Q_INVOKABLE virtual void startRun(const QString &ffmpegArgs, const QString &outExt,
                                      const QString &outputFolder, const QString &burnDrive,
                                      Burn::DiscKind kind, const QString &outputCaption) = 0;
    Q_INVOKABLE virtual void openFolder(const QString &path) = 0;
    Q_INVOKABLE virtual void playDisc(const QString &drive) = 0;

    // What the user chose last, kept between launches; "" for a key never set.
    Q_INVOKABLE virtual QString setting(const QString &key) const = 0;
    Q_INVOKABLE virtual void setSetting(const QString &key, const QString &value) = 0;

signals:
    // The File menu's entries.
    void addAudioFile();
    void addVideoFile();
};
