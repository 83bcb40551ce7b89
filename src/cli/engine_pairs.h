// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "cli/shown_pairs.h"
#include "engine/directory_plan.h"
#include "register/register_pairs.h"

namespace kd2 {

// The engine's plan of a directory, and what a run of it did, as the command line shows them.
class PlannedPairs : public ShownPairs {
  public:
    explicit PlannedPairs(DirectoryPlan plan) : plan_(std::move(plan)) {}
    std::int32_t pairCount() const override { return static_cast<std::int32_t>(plan_.names.size()); }
    bool undoing() const override { return false; }
    const std::optional<RunResult>& lastRun() const override { return run_; }
    const DirectoryPlan& plan() const { return plan_; }

    // Every pair renamed in the plan's directory; `atomic`: all or nothing.
    void run(bool atomic);

  private:
    std::string_view oldName(std::int32_t k) const override {
        return plan_.names[static_cast<std::size_t>(k)];
    }
    std::string_view newName(std::int32_t k) const override {
        return plan_.plan.newNames[static_cast<std::size_t>(k)];
    }

    DirectoryPlan plan_;
    std::optional<RunResult> run_;
};

// A register's pairs as the import reads them, and what their undo did, as the command line shows
// them; none until the undo check has passed.
class ImportedPairs : public ShownPairs {
  public:
    std::int32_t pairCount() const override {
        return checked_ ? static_cast<std::int32_t>(reg_.pairs.size()) : 0;
    }
    bool undoing() const override { return true; }
    const std::optional<RunResult>& lastRun() const override { return run_; }

    void checked(RegisterPairs reg) {
        reg_ = std::move(reg);
        checked_ = true;
    }
    // Each new name renamed back to its old one, in the register's own directory.
    void undo();

  private:
    std::string_view oldName(std::int32_t k) const override {
        return reg_.pairs[static_cast<std::size_t>(k)].oldName;
    }
    std::string_view newName(std::int32_t k) const override {
        return reg_.pairs[static_cast<std::size_t>(k)].newName;
    }

    RegisterPairs reg_;
    bool checked_ = false;
    std::optional<RunResult> run_;
};

} // namespace kd2
