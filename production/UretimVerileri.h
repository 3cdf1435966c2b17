#pragma once
#include "platform/db/DataSet.h"

// The lines of the recipe whose ID is the parameter URETIMID, with the names of their items, written
// back to URETIMLISTESI.
kivra::db::DataSet* receteSatirlariVerisi(QObject* parent);

// The product types (URUNTIPLERI) as a list that the criteria and process windows edit, ordered by id.
kivra::db::DataSet* urunTipleriListesi(QObject* parent);
