# End-to-end scripts, run headless by tests/e2e/run_script.sh with a fresh player folder.
# Each entry: the script file in this folder.
set(E2E_SCRIPTS
  camera_info_ads.script
  flame_burn.script
  free_gems.script
  gold_mine.script
  map1_defeat.script
  map1_defeat_resume.script
  map1_dialogs.script
  map1_endless.script
  map1_modal_dialogs.script
  map1_spells.script
  map1_victory.script
  gems_upgrade.script
  map2_traits.script
  menus_back_key.script
  menus_choose_map.script
  menus_ranking.script
  promo_apps.script
  settings_language.script
  settings_sound.script
  squad_hold.script
  towers_none.script
  towers_ring.script
  towers_underfunded.script
  towers_victory.script
)
