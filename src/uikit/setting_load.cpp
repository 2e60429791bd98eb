#include "uikit/setting_load.h"

#include "audio/volume_control.h"
#include "progress/data_manager.h"
#include "uikit/common_lib_toastand_dialog.h"

namespace wl {

void SettingLoad::Start() {
  CommonLib_ToastandDialog::LoadSetting();
  // The menu's data manager has read the settings file by now (it loads when created).
  if (DataManager* data = DataManager::instance.get()) VolumeControl::ApplyVolumes(data->configs);
}

WL_REGISTER_COMPONENT(SettingLoad);

}  // namespace wl
