#pragma once

#include <optional>

#include "core/save/save_data.h"
#include "core/save/save_table.h"
#include "engine/scene/component.h"

namespace vf {

struct DesCipher;

/// Owns the one save file and all that is kept between runs. It lives in the boot scene and outlives every scene.
/// Whoever changes `save` or a table calls SaveJson, which rewrites the whole file at once.
class SaveSystem : public Component {
    VF_TYPE(SaveSystem, Component)
public:
    static inline Ref<SaveSystem> ins;

    std::string secret = std::string(8, '\0');     ///< The cipher's key. Changing it loses every player's save.
    std::string addSecret = std::string(8, '\0');  ///< The cipher's initialisation vector; likewise.
    SaveData save;                                 ///< Data gives the record of a new player.
    float screenSizeKof = 1;                       ///< Resolution of the 3D view, as a fraction of the screen's.
    int targetFPS = 60;
    Event<> OnSaveInitialized;

    std::string savePatch;  ///< The player's data folder.
    SaveTable<SaveParameterData> parameters;
    SaveTable<SaveShopParameterData> parametersShop;
    TimeDataPair currentTimeData;  ///< When this run began.
    bool isFirstPlay = false;

    /// The number stored under an id. An id that is new is stored with `startValue`.
    double GetOrAddNumber(const std::string& id, double startValue);
    /// Stores a number and writes the file.
    void StoreNumber(const std::string& id, double value);

    /// Writes the file now. A failure is logged and leaves the old file whole.
    void SaveJson();
    /// Brings the record's two lists and its time stamp up to date.
    void WriteSave();
    void SaveTimeData();

    /// Reads the file. One that cannot be read is set aside, and the game starts afresh.
    void LoadJson();
    void CreateFileSave();
    /// Adapts a record that another version of the game wrote.
    void RefactoringSave();
    void Initialize();
    void InitializeTimeData();

    std::string encrypt(std::string_view text) const;
    /// Nothing when the text was not made by `encrypt` with the same secrets.
    std::optional<std::string> decrypt(std::string_view text) const;

    std::string FilePath() const { return savePatch + "/Save/Save.save"; }

private:
    void Validate(const Value& source) const override;
    void Created() override;
    void Started() override;
    DesCipher Cipher() const;
    std::optional<SaveData> ReadFile() const;
    /// False when the file is still there, and so must not be overwritten.
    bool SetUnreadFileAside() const;

    bool isUnreadFileInPlace_ = false;
};

}  // namespace vf
