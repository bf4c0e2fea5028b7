"""The logo, the loading cover and the application icon."""
