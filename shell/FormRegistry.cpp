/*
 * Creates windows from factories on first request and keeps them under their class name through
 * QPointer, so a window deleted elsewhere reads as null and is built again at the next request.
 */
#include "FormRegistry.h"

FormRegistry::~FormRegistry()
{
    destroyInstances();
}

void FormRegistry::add(const QString& className, Factory factory)
{
    factories_.insert(className, std::move(factory));
}

QWidget* FormRegistry::instance(const QString& className)
{
    // A null from existing covers both a window never created and one already deleted.
    if (QWidget* w = existing(className)) return w;
    const auto factory = factories_.constFind(className);
    if (factory == factories_.constEnd()) return nullptr;
    QWidget* w = (*factory)();
    instances_.insert_or_assign(className, QPointer<QWidget>(w));
    return w;
}

QWidget* FormRegistry::existing(const QString& className) const
{
    const auto it = instances_.find(className);
    return it == instances_.end() ? nullptr : it->second.data();
}

void FormRegistry::destroyInstances()
{
    // The map is emptied before the deletions, so a destructor that asks the registry for a window
    // does not disturb this loop.
    auto instances = std::move(instances_);
    instances_.clear();
    for (auto& [name, window] : instances)
        delete window.data();
}
