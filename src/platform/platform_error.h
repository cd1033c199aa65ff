#pragma once
// Every failing platform operation reports one of these, carrying the error
// code that the error trap decides on.
#include <stdexcept>
#include <string>

namespace addrlist {

namespace errorCode {
inline constexpr int deviceFault = 25;   // printer device fault
inline constexpr int outOfPaper = 27;    // printer out of paper (no space)
inline constexpr int fileNotFound = 53;  // a file or program that does not exist
inline constexpr int deviceIoError = 57;
inline constexpr int permissionDenied = 70;
inline constexpr int diskNotReady = 71;  // the disk or device cannot be read
inline constexpr int pathFileAccess = 75;
}  // namespace errorCode

class PlatformError : public std::runtime_error {
 public:
  PlatformError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

inline bool isPrinterFault(int code) {
  return code == errorCode::deviceFault || code == errorCode::outOfPaper;
}

// The code for a failed open of a data file, from the OS error number.
int fileOpenErrorCode(int osError);
// The code for a failed read of a data file, from the OS error number.
int fileReadErrorCode(int osError);
// The code for a failed printer open or write, from the OS error number.
int printerErrorCode(int osError);

}  // namespace addrlist
