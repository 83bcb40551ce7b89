// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/deferred_pictures.h"

#include "gui/module_loader.h"
#include "pictures_module.h"

namespace kd2::gui {
namespace {

// Stands in for the module's picture loader and passes each load on to it.
class DeferredPictures : public PictureLoader {
  public:
    LoadedPicture load(const std::string& path, const DecodeProgress& progress,
                       bool progressive) const override {
        // Initialised by the first load and shared by later ones; if that throws, it stays unset
        // and the next load tries again.
        static const PictureLoader* decoders =
            reinterpret_cast<PicturesEntry*>(moduleEntry(PicturesModuleFile, PicturesEntryName))();
        return decoders->load(path, progress, progressive);
    }
};

} // namespace

const PictureLoader& deferredPictures() {
    static const DeferredPictures pictures;
    return pictures;
}

} // namespace kd2::gui
