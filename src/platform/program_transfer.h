#pragma once
// The transfer of control to another program by name.
#include <functional>
#include <string>

namespace addrlist {

class ProgramTransfer {
 public:
  virtual ~ProgramTransfer() = default;
  // Starts program (found through PATH) with one argument in place of this
  // process. Returns only in tests; a failure is a PlatformError.
  virtual void transfer(const std::string& program, const std::string& argument) = 0;
};

class ExecTransfer final : public ProgramTransfer {
 public:
  // beforeExec runs just before the exec: the terminal is handed over in the
  // state in which the program found it.
  explicit ExecTransfer(std::function<void()> beforeExec) : beforeExec_(std::move(beforeExec)) {}
  void transfer(const std::string& program, const std::string& argument) override;

 private:
  std::function<void()> beforeExec_;
};

}  // namespace addrlist
