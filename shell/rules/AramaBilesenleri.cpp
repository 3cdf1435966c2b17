/*
 * Keeps one prepared procedure per name and hands out references to it, so that lookups in
 * different services share the same object. A reference stays valid until birak clears the map;
 * after that, the next request creates the procedure anew.
 */
#include "AramaBilesenleri.h"

#include "platform/db/StoredProc.h"

AramaBilesenleri::AramaBilesenleri(OturumBilgisi& o, std::function<kivra::db::DataSet*()> yazParametre)
    : oturum(o), yazParametre_(std::move(yazParametre))
{
}

AramaBilesenleri::~AramaBilesenleri() = default;

kivra::db::StoredProc& AramaBilesenleri::arama(const char* procedure,
                                               std::initializer_list<const char*> inputs, bool saltOkunur)
{
    const QString name = QLatin1String(procedure);
    auto it = aramalar_.find(name);
    // The input names and the read-only flag count only on the first request for a name; later
    // calls get the existing object whatever they pass.
    if (it == aramalar_.end()) {
        QStringList names;
        for (const char* i : inputs)
            names << QLatin1String(i);
        it = aramalar_
                 .emplace(name, std::make_unique<kivra::db::StoredProc>(QStringLiteral("pData"), name, names,
                                                                        saltOkunur))
                 .first;
    }
    return *it->second;
}

void AramaBilesenleri::birak()
{
    aramalar_.clear();
}
