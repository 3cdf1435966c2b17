#pragma once
#include "OturumBilgisi.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

namespace kivra::db
{
class DataSet;
class StoredProc;
} // namespace kivra::db

// The stored procedures behind the lookups, each created on first use, prepared once and kept,
// shared by the lookup services of every area.
class AramaBilesenleri
{
public:
    AramaBilesenleri(OturumBilgisi& oturum, std::function<kivra::db::DataSet*()> yazParametre);
    ~AramaBilesenleri();

    kivra::db::StoredProc& arama(const char* procedure, std::initializer_list<const char*> inputs,
                                 bool saltOkunur = true);
    // Drops every prepared procedure (before the connection closes).
    void birak();
    // The software parameters (YAZPARAMETRE).
    kivra::db::DataSet* yazParametre() const { return yazParametre_(); }

    // The login state that lookups with several values also fill.
    OturumBilgisi& oturum;

private:
    std::function<kivra::db::DataSet*()> yazParametre_;
    std::map<QString, std::unique_ptr<kivra::db::StoredProc>> aramalar_;
};
