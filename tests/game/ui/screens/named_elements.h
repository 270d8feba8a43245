/*
 * Lists, for each root, the elements that have to exist beneath it, as data for the EveryScreen
 * tour. When the tour first meets a root, it takes every row with that name, splits the names at
 * the blanks and records a fault for each one it finds no ui::RectTransform for. After the last
 * stop it walks the table again and reports rows whose root never appeared. A row therefore
 * demands two things: that the tour reaches the root, and that the root holds the names. Renaming
 * an element in a template means changing its row as well.
 */
#pragma once

#include <string_view>

namespace pomvel::game {

/// What the code reaches by name in the root of that name. A setter passes over a missing element in silence, so
/// nothing else would tell that a template has lost one.
struct NamedElements {
  // Compared for equality with the name of the root's object, so case matters. Several rows may
  // share a root and their names add up: the two rows of badge_production ask for five and three
  // names, eight in all.
  std::string_view root;
  /// Separated by blanks.
  std::string_view names;
};

// Shared by the production, refinery and transport popups, so a name added here is required in all
// three. The compiler joins neighbouring literals with nothing between them, so each piece but the
// last must end in a blank. Without it, "text_current_level" and "text_next_level" would merge
// into one name that no element has.
inline constexpr std::string_view kBuildingElements =
    "image_main title_main title_sub era_indicator_image era_indicator_text button_eraUpgrade text_current_level "
    "text_next_level text_value";
// Goes with kBuildingElements in the same three popups. UIPopupStation spells out its own names
// because it is expected to have only some of these: it lists the milestone and the progress, but
// neither button_upgrade nor the premium toggler.
inline constexpr std::string_view kPurchaseElements =
    "button_upgrade button_upgrade_text premium_upgrade_toggler button_premium_toggler_active "
    "button_premium_toggler_inactive milestone progress_level progress_level_text next_step_income_boost "
    "next_step_cash_gain";
// Common to the badges of production, refinery and line. The locked and area badges are listed
// without it, as they ask for a cost and an unlock element instead.
inline constexpr std::string_view kLevelChipElements = "level level_button levelup_arrow levelup_arrow2 era_up_button";
// Used by the rows for music and privacy. Names are looked up inside one root at a time, so both
// can have an element called "text" without a clash.
inline constexpr std::string_view kSettingElements = "icon text button_red button_green button_normal button_text";

// The order of the rows does not matter, as the tour scans the whole table for each new root.
// Every run of the tour checks every row, so a root that appears in just one of the levels would
// fail the runs of the others. The shared lists have to be declared above, because the rows copy
// their views while the table is built at compile time.
inline constexpr NamedElements kNamedElements[] = {
    // On the map
    {"badge_production", kLevelChipElements},
    {"badge_production", "icon_res storage progress"},
    {"badge_refinery", kLevelChipElements},
    {"badge_refinery", "icon_res_in icon_res_out storage_in storage_out progress"},
    {"badge_line", kLevelChipElements},
    {"badge_line", "icon_res icon_train icon_sell icon_store storage progress"},
    {"badge_locked", "cost icon_cost unlock_arrow"},
    {"badge_area", "cost icon_cost unlock_button requirement_year"},

    // The map's popups
    {"UIPopupProduction", kBuildingElements},
    {"UIPopupProduction", kPurchaseElements},
    {"UIPopupProduction", "text_produce image_storage image_produce"},
    {"UIPopupRefinery", kBuildingElements},
    {"UIPopupRefinery", kPurchaseElements},
    {"UIPopupRefinery", "text_produce res_in image_in res_out image_out image_large text_refinery_needs"},
    {"UIPopupTransport", kBuildingElements},
    {"UIPopupTransport", kPurchaseElements},
    {"UIPopupTransport",
     "image_storage storage_text text_transport_storage text_transport_value text_transport_destination group_sell "
     "group_store image_sell_active image_store_active transport_sell_sub button_x1 button_x10 button_x25 button_max"},
    {"UIPopupStation",
     "image_main title_main title_sub goods title_storage_0 title_storage_1 text_storage_0 text_storage_1 res_image_0 "
     "res_image_1 res_image_2 text_res_0 text_res_1 text_res_2 text_value_0 text_value_1 text_value_2"},
    {"UIPopupStation",
     "era_indicator_image era_indicator_text rebuild button_eraUpgrade text_produce milestone progress_level "
     "progress_level_text next_step_income_boost next_step_cash_gain text_current_level text_next_level"},
    {"UIPopupTransportStation", "image_main title_main text_journey"},
    {"UIPopupArea",
     "image_main title_main requirement requirement_year requirement_fulfilled_icon button_upgrade "
     "button_upgrade_text"},
    {"UIInfo", "info"},

    // The HUD
    {"ResourceBar", "coins coins_change main_res_icon cash"},
    {"UIEraIndicator", "era_text year_text"},
    {"UIQuestSmall", "quest_active quest_solved quest_description quest_reward_currency quest_thumbnail"},
    {"button_tech", "achievement_finished_indicator achievement_finished_indicator_text"},
    {"button_boosters", "timeleft_indicator"},
    {"booster_badge", "boost_Multiplier activate2_progress activate2_text"},

    // Boosters and earnings
    {"8_Boost",
     "button_watch1 button_watch1_text button_premium1 button_premium1_cost progress1_full progress1_full_dark "
     "progress1_text button_watch2 button_watch2_text button_premium2 button_premium2_cost activate2_button "
     "activate2_progress activate2_text boost2_info_head boost2_info_top boost2_info_bottom"},
    {"UITimeWarp", "timewarp_duration timewarp_hint"},
    {"button_timewarp", "next_timewarp_timer"},
    {"button_timewarp_premium", "premium_cost"},
    {"UIIdleCash", "cash image_idleCashResource addButton_x2 button_x2 button_x3 button_x3_cost"},
    {"UITimeWarpCash", "cash image_timewarpResource"},

    // The shop and the settings
    {"UIMissingCurrency", "missing_currency_amount title_main image_main"},
    {"UIPremiumShop",
     "scroll_view video_value1 button_watch1 image_watch1 premium_video_timeleft basic_packages timemachine_packages"},
    {"product_row", "offer_image premium_amount button_buy info_star info_star_text"},
    {"package_row", "offer_image premium_amount button_buy button_buy_text icon_currency"},
    {"received", "currency_amount currency_icon"},
    {"music", kSettingElements},
    {"privacy", kSettingElements},
    {"UIFeedback", "page1 page2"},

    // Eras, techs and levels
    {"UIEraUpgrade", "title_main image_main button_era_upgrade button_era_upgrade_text"},
    {"era_requirement_row", "requirement_text requirement_reached_check"},
    {"UINewEraIntro",
     "era_intro_step1 era_intro_step2 era_intro_step3 top_text_congrats top_text_train top_text_new_buildings "
     "train_image train_image_old train_image_new new_res1 new_res_image1 new_res_name1 new_res_value1 building_image1 "
     "new_res4 new_res_image4 new_res_name4 new_res_value4 building_image4"},
    {"UITechTree", "skillpoints techtree_era_title techtree_era_progress techtree_era_overlay"},
    {"tech_row",
     "tech_normal_design tech_small_design tech_button tech_target_icon tech_type_icon techtree_tech_title "
     "techtree_tech_lvl techtree_tech_cost techtree_tech_bonus"},
    {"achievement_row",
     "achievement_icon achievement_title achievement_desc achievement_progress_percentage achievement_progress_text "
     "achievement_reward_button_text"},
    {"UILevelSelection",
     "button_back requirement_popup requirement_popup_title island_level0 outline_level0 enter_button_level0 "
     "island_level2 outline_level2 enter_button_level2 path_level2 icon_lock_level2 requirement_desc_level2 "
     "requirements_level2"},
    {"level_requirement_small", "requirement_icon requirement_progress requirement_text required_text"},
    {"level_requirement_large", "requirement_icon requirement_progress requirement_text required_text"},

    // Over everything else
    {"UITutorialMentor",
     "mentor_small mentor_medium mentor_big mentor_parent mentor_text mentor_button mentor_button_text "
     "mentor_continue_hint"},
    {"video", "video_countdown video_progress"},
};

}  // namespace pomvel::game
