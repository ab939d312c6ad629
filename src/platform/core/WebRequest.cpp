/*
 * Reads the file in one blocking call and turns a thrown std::exception into an error text with no
 * bytes.
 */
#include "platform/core/WebRequest.h"

#include "platform/core/FileAccess.h"

namespace engine {

void WebRequest::send() {
    std::string path = url_;
    if (path.rfind("file://", 0) == 0) path = path.substr(7);
    try {
        bytes_ = FileAccess::readAllBytes(path);
    } catch (const std::exception& e) {
        bytes_.clear();
        error_ = e.what();
    }
    done_ = true;
}

}  // namespace engine
