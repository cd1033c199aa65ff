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

// The hand-over of a run without the menu program: the same hook runs, so
// that the terminal is left as for an exec, and no program is started;
// the program then ends.
class NoProgramTransfer final : public ProgramTransfer {
 public:
  explicit NoProgramTransfer(std::function<void()> beforeEnd) : beforeEnd_(std::move(beforeEnd)) {}
  void transfer(const std::string&, const std::string&) override {
    if (beforeEnd_) beforeEnd_();
  }

 private:
  std::function<void()> beforeEnd_;
};

}  // namespace addrlist
