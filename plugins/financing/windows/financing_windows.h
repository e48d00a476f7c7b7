#pragma once
// The financing windows the host opens by name.
namespace loanwell {

// Installs the makers of the financing windows by their class names.
void InstallFinancingWindows();

}  // namespace loanwell
