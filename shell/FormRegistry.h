#pragma once
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

// Windows by name. Each subsystem registers its windows in one registration function that main calls,
// so that a window can open a window of a later subsystem without knowing its class. Every window is
// created once, on first use, and reused until the program ends.
class FormRegistry
{
public:
    using Factory = std::function<QWidget*()>;

    ~FormRegistry();

    void add(const QString& className, Factory factory);
    bool contains(const QString& className) const { return factories_.contains(className); }
    QStringList names() const { return factories_.keys(); }

    // The one instance of a registered window, created on first use; nullptr when none is registered.
    QWidget* instance(const QString& className);
    // The one instance of a window class, created on first use.
    template <class T> T* instance()
    {
        const QString name = QString::fromLatin1(T::staticMetaObject.className());
        auto it = instances_.find(name);
        if (it == instances_.end() || !it->second)
            it = instances_.insert_or_assign(name, QPointer<QWidget>(new T())).first;
        return static_cast<T*>(it->second.data());
    }
    // The instance if it was already created.
    QWidget* existing(const QString& className) const;

    // Closes and deletes every created window (at exit and between tests).
    void destroyInstances();

private:
    QHash<QString, Factory> factories_;
    std::map<QString, QPointer<QWidget>> instances_;
};
