#pragma once
#include "Dmo.h"

#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

// The data module's store of those services, by type.
struct AltSistemServisleri {
    std::map<std::type_index, std::shared_ptr<void>> servisler;
};

// A lookup service that a later subsystem owns: one instance, made over the data module's lookup
// components on first use and kept as long as the data module. The shell cannot name the class; the
// subsystem's own header reaches it through this.
template <class T> T& altSistemAramasi()
{
    std::shared_ptr<void>& yer = Dmo->altSistemServisi(typeid(T));
    if (!yer) yer = std::make_shared<T>(Dmo->aramaBilesenleri());
    return *static_cast<T*>(yer.get());
}
