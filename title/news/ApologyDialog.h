#pragma once
#include "title/news/AnnouncementDialog.h"

// Carries an apology; it has only its return button.
class ApologyDialog : public AnnouncementDialog {};
