#pragma once

#include "insertpieces.h"

#include <QString>

#include <optional>

// The e-mail link that the e-mail dialog inserts.
namespace quorvel {

struct EmailInput {
    QString address{};        // txtEMail
    QString description{};    // txtDesc, the link text
    bool withSubject = false; // chkSubject
    QString subject{};        // txtSubject
};

inline constexpr auto kMsgNoEmailAddress = " يجب أن تدخل عنوان البريد الالكتروني";
inline constexpr auto kMsgNoEmailDescription = " يجب أن تدخل اسم للوصلة مثل : راسلني";

// The first empty box, in the order address, link name.
std::optional<InputProblem> checkEmail(const EmailInput &input);

// <A HREF="mailto:address?subject=...">description</A>; "?subject=" only while the
// subject box is ticked, also with an empty subject. The subject is not URL-encoded.
QString buildEmail(const EmailInput &input);

} // namespace quorvel
