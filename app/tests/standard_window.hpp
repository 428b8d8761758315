#pragma once

#include "app/toolkit.hpp"

namespace dunmarrow {

// The main window as the program lays it out with standard fonts, at an odd place on the screen,
// with a short text in the status area.
inline WindowSpec standard_window() {
  return {"Dunmarrow | Velloran Studios",
          {101, 77, 386, 156},
          {
              {Control::game_seed_label, ControlKind::label, {10, 10, 72, 24}, "Game Seed:"},
              {Control::gs, ControlKind::field, {92, 10, 96, 24}, ""},
              {Control::map_seed_label, ControlKind::label, {198, 10, 72, 24}, "Map Seed:"},
              {Control::ms, ControlKind::field, {280, 10, 96, 24}, ""},
              {Control::status, ControlKind::area, {10, 44, 366, 62}, "first\nsecond"},
              {Control::quit, ControlKind::button, {10, 116, 72, 30}, "Quit"},
              {Control::load_save, ControlKind::button, {92, 116, 96, 30}, "Load Save"},
              {Control::about, ControlKind::button, {198, 116, 72, 30}, "About"},
              {Control::say_thanks, ControlKind::button, {280, 116, 96, 30}, "Say Thanks"},
          }};
}

}  // namespace dunmarrow
